import { apiRequest, randomId, type SendMessageResult } from '../data';
import { MAX_MENTION_USERS, type MentionSet } from '../messageFormat';

export interface AllowedMentions {
  parse: string[];
  users?: string[];
}

/** The mentions a message may notify; none at all for a message that mentions nobody. */
export function buildAllowedMentions(mentions: MentionSet | undefined): AllowedMentions | undefined {
  if (!mentions) return undefined;
  const users = [...new Set(mentions.userIds)].slice(0, MAX_MENTION_USERS);
  if (users.length === 0 && !mentions.everyone) return undefined;
  const parse = [...(users.length > 0 ? ['ALLOWED_MENTION_TYPE_USERS'] : []), ...(mentions.everyone ? ['ALLOWED_MENTION_TYPE_EVERYONE'] : [])];
  return users.length > 0 ? { parse, users } : { parse };
}

const text = (value: unknown) => (typeof value === 'string' || typeof value === 'number' ? String(value) : '');

export async function sendMessage(
  serverId: string,
  channelId: string,
  content: string,
  attachmentId?: string,
  mentions?: MentionSet,
): Promise<SendMessageResult> {
  const allowedMentions = buildAllowedMentions(mentions);
  const nonce = randomId();
  const reply = (await apiRequest({
    method: 'POST',
    path: `/api/v1/channels/${encodeURIComponent(channelId)}/messages`,
    body: JSON.stringify({
      server_id: serverId,
      channel_id: channelId,
      content,
      nonce,
      ...(attachmentId ? { attachment_id: attachmentId } : {}),
      ...(allowedMentions ? { allowed_mentions: allowedMentions } : {}),
    }),
  })) as Record<string, unknown> | null;
  return { messageId: text(reply?.message_id), acceptedAt: text(reply?.accepted_at) || '0', nonce: text(reply?.nonce) };
}

const messagePath = (channelId: string, messageId: string) =>
  `/api/v1/channels/${encodeURIComponent(channelId)}/messages/${encodeURIComponent(messageId)}`;

/** New text for a sent message; its mentions and attachment stay as they were. */
export async function editMessage(serverId: string, channelId: string, messageId: string, content: string): Promise<void> {
  await apiRequest({
    method: 'PATCH',
    path: messagePath(channelId, messageId),
    body: JSON.stringify({ server_id: serverId, channel_id: channelId, message_id: messageId, content }),
  });
}

export async function deleteMessage(serverId: string, channelId: string, messageId: string): Promise<void> {
  await apiRequest({ method: 'DELETE', path: `${messagePath(channelId, messageId)}?${new URLSearchParams({ server_id: serverId })}` });
}
