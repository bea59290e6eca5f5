import { provideRealtimeNeighbours } from '../data/realtime/realtimeNeighbours';
import { onServerMemberRemoved, onServerMemberUpdated, refreshMembers } from './members';
import {
  clearEventsSeenCache,
  initEventsSeenWatermark,
  loadServerEvents,
  resetServerEvents,
  serversWithDeniedEvents,
  serversWithLoadedEvents,
  setEventsSeenUser,
} from './serverEvents';
import { markServerLeft, onServerLeft } from './serverMemberships';
import { applyOwnMemberUpdate, fetchServer, loadMyServers } from './serversApi';
import { resetVoicePresenceOnSignOut } from './voicePresence';


/** Hands the servers feature's operations to the realtime layer, the loaders and start-up. */
provideRealtimeNeighbours({
  loadMyServers,
  fetchServer,
  markServerLeft,
  onServerMemberUpdated,
  onServerMemberRemoved,
  applyOwnMemberUpdate,
  refreshMembers,
  loadServerEvents,
  readableEventServers: serversWithLoadedEvents,
  deniedEventServers: serversWithDeniedEvents,
  resetServerEvents,
  clearEventsSeenMarks: clearEventsSeenCache,
  setEventsSeenUser,
  ensureServerEventsSeenMark: initEventsSeenWatermark,
  onServerRemoved: onServerLeft,
});
resetVoicePresenceOnSignOut();
