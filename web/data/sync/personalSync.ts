import { toDmConversation, useDmChannelsStore } from '../stores/useDmChannelsStore';
import { useServerInboxStore } from '../stores/useServerInboxStore';
import { PersonalStateEntityType, ProjectionOperation } from '../records/personalState';
import { runPagedPull } from './pagedPull';
import { SingleFlightPulls } from './singleFlightPulls';
import { currentSyncSession, personalCursor, setPersonalCursor } from './syncCursors';
import type { PersonalStateDelta } from './syncPages';
import { fetchPersonalSyncPage } from './syncRequests';

const { PERSONAL_STATE_ENTITY_TYPE_DM_INBOX: DM_INBOX, PERSONAL_STATE_ENTITY_TYPE_SERVER_INBOX: SERVER_INBOX } = PersonalStateEntityType;
const { PROJECTION_OPERATION_UPSERT: UPSERT, PROJECTION_OPERATION_DELETE: DELETE } = ProjectionOperation;

function applyDmInbox(delta: PersonalStateDelta): void {
  const dms = useDmChannelsStore.getState();
  if (delta.operation === DELETE) return dms.remove(delta.entityId);
  if (delta.operation !== UPSERT) return;
  const inbox = delta.dmInbox;
  if (!inbox?.channel) {
    console.warn('DM_INBOX UPSERT delta missing channel payload', delta);
    return;
  }
  const conversation = toDmConversation(inbox.channel);
  dms.addOrUpdate({
    ...conversation,
    unreadCount: inbox.unreadCount,
    unreadMentionCount: inbox.unreadMentionCount,
    lastReadMessageId: inbox.lastReadMessageId || conversation.lastReadMessageId,
  });
}

function applyServerInbox(delta: PersonalStateDelta): void {
  const inboxes = useServerInboxStore.getState();
  if (delta.operation === DELETE) return inboxes.remove(delta.entityId);
  if (delta.operation !== UPSERT) return;
  // The entry is the delta's entity; the payload's own server id is not used.
  inboxes.addOrUpdate({ id: delta.entityId, hasUnreadMentions: delta.serverInbox?.hasUnreadMentions ?? false });
}

/** One personal-state change into the direct-message or server-inbox store; a failure is logged and skipped. */
export function applyPersonalStateDelta(delta: PersonalStateDelta): void {
  try {
    if (delta.entityType === DM_INBOX) applyDmInbox(delta);
    else if (delta.entityType === SERVER_INBOX) applyServerInbox(delta);
  } catch (error) {
    console.error('applyPersonalStateDelta failed', error, delta);
  }
}

async function runPersonalPull(reset: boolean): Promise<void> {
  const session = currentSyncSession();
  const isCurrent = () => currentSyncSession() === session;
  if (reset) setPersonalCursor('0');
  const next = await runPagedPull({
    since: personalCursor(),
    fetchPage: fetchPersonalSyncPage,
    applyDelta: applyPersonalStateDelta,
    // A restart moves the cursor at once: a failure afterwards repeats from the beginning.
    onRestart: () => setPersonalCursor('0'),
    isCurrent,
    tooManyPagesLine: 'pullPersonalState aborted: MAX_PAGES exceeded — backend may be misbehaving',
  });
  if (next !== undefined) setPersonalCursor(next);
}

const personalPulls = new SingleFlightPulls<'personal'>((_key, reset) => runPersonalPull(reset));

/** Pulls the personal state (direct conversations with their unread counts, server inboxes) since the last pull. */
export function pullPersonalState(options: { reset?: boolean } = {}): Promise<void> {
  return personalPulls.pull('personal', options.reset ?? false);
}
