import { compareIds } from '../community/community';

/** The last message each user has read in each channel; "0" when none. Markers only move forward. */
export class ReadMarkers {
  private readonly markers = new Map<string, string>();

  lastRead(userId: string, channelId: string): string {
    return this.markers.get(`${userId}:${channelId}`) ?? '0';
  }

  /** Moves the user's marker up to the message; answers whether it moved. */
  advance(userId: string, channelId: string, messageId: string): boolean {
    if (compareIds(messageId, this.lastRead(userId, channelId)) <= 0) return false;
    this.markers.set(`${userId}:${channelId}`, messageId);
    return true;
  }

  clear(): void {
    this.markers.clear();
  }
}
