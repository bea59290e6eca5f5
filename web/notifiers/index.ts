import { provideRealtimeNeighbours } from '../data/realtime/realtimeNeighbours';
import { enableDmNotifier, startDmNotifier, stopDmNotifier } from './dmNotifier';
import { enableMentionNotifier, startMentionNotifier, stopMentionNotifier } from './mentionNotifier';
import { clearNotifiedServerEvents, notifyServerEvent } from './serverEventNotifier';

// The data layer starts, arms and stops the notifiers; they only read.
provideRealtimeNeighbours({
  startDmNotifier,
  enableDmNotifier,
  stopDmNotifier,
  startMentionNotifier,
  armMentionNotifier: enableMentionNotifier,
  stopMentionNotifier,
  notifyServerEvent,
  clearNotifiedServerEvents,
});
