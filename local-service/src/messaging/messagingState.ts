import type { Community } from '../community/community';
import { RecordWriter } from '../api/recordJson';
import type { UserDirectory } from '../api/users';
import { channelInbox, personalInbox, type InboxSources } from './inboxProjections';
import { ProjectionLog, type ProjectedEntity } from './projectionLog';
import { ReadMarkers } from './readMarkers';
import { UnreadCounters } from './unreadCounters';

export interface Projection {
  log: ProjectionLog;
  /** It took a new version (or was made just now): its user should pull. */
  changed: boolean;
}

/** Read markers and each user's versioned inbox projections. */
export class MessagingState {
  readonly readMarkers = new ReadMarkers();
  private readonly unread: UnreadCounters;
  private readonly personal = new Map<string, ProjectionLog>();
  private readonly channelInboxes = new Map<string, ProjectionLog>();
  private readonly sources: InboxSources;
  // Never reset: versions stay unique across resets, so a cursor from before one reads as too old.
  private lastVersion = 0;

  constructor(community: Community, users: UserDirectory) {
    this.unread = new UnreadCounters(community, this.readMarkers);
    this.sources = { community, readMarkers: this.readMarkers, unread: this.unread, writer: new RecordWriter(users) };
  }

  /** The user's personal state, brought up to date. */
  personalState(userId: string): Projection {
    return this.project(this.personal, userId, () => personalInbox(this.sources, userId));
  }

  /** The user's channel inbox of one server, brought up to date. */
  channelInbox(userId: string, serverId: string): Projection {
    return this.project(this.channelInboxes, `${userId}:${serverId}`, () => channelInbox(this.sources, userId, serverId));
  }

  reset(): void {
    this.readMarkers.clear();
    this.unread.clear();
    this.personal.clear();
    this.channelInboxes.clear();
  }

  private project(logs: Map<string, ProjectionLog>, key: string, entities: () => Map<string, ProjectedEntity>): Projection {
    const log = logs.get(key);
    if (log) return { log, changed: log.update(entities(), this.nextVersion) };
    const made = new ProjectionLog(entities(), this.nextVersion);
    logs.set(key, made);
    return { log: made, changed: true };
  }

  private readonly nextVersion = (): number => ++this.lastVersion;
}
