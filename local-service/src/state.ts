import { Community } from './community/community';
import { AttachmentStore } from './attachments/attachmentStore';
import { DEMO_CHANNELS, seedDemoCommunity } from './api/demoCommunity';
import { seedDemoReadMarkers } from './api/demoHistory';
import { UserDirectory } from './api/users';
import { Clock } from './clock';
import { DEFAULT_LIFESPANS, DEFAULT_SEED_PASSWORD, type Lifespans, type LocalServiceOptions } from './config';
import { CodeOutbox } from './identity/codes';
import { FlowStore } from './identity/flows';
import { IdentityStore } from './identity/identities';
import { DEFAULT_REPLY_FORMS, type ReplyForms } from './identity/replyForms';
import { hashPassword } from './identity/passwordHash';
import { SessionStore } from './identity/sessions';
import { MessagingState } from './messaging/messagingState';
import { RealtimeHub } from './realtime/hub';
import { realtimeSettings } from './realtime/settings';
import { seedDemoAccounts } from './seed';
import { FaultTable } from './testing/faults';
import { RequestLog } from './testing/requestLog';
import { UpdateFeed } from './update/updateFeed';

/** Everything the service holds, in memory, and the way back to its seeded start. */
export class ServiceState {
  readonly clock = new Clock();
  readonly lifespans: Lifespans;
  readonly identities: IdentityStore;
  readonly sessions: SessionStore;
  readonly flows: FlowStore;
  readonly outbox: CodeOutbox;
  readonly users: UserDirectory;
  readonly community: Community;
  readonly messaging: MessagingState;
  readonly attachments: AttachmentStore;
  readonly realtime: RealtimeHub;
  readonly requestLog = new RequestLog();
  readonly faults = new FaultTable();
  readonly updates = new UpdateFeed();
  readonly replyForms: ReplyForms = { ...DEFAULT_REPLY_FORMS };

  private constructor(
    options: LocalServiceOptions,
    private readonly seedPasswordHash: string,
  ) {
    this.lifespans = { ...DEFAULT_LIFESPANS, ...options.lifespans };
    const log = options.log ?? ((line: string) => process.stdout.write(`${line}\n`));
    this.identities = new IdentityStore(this.clock);
    this.sessions = new SessionStore(this.clock, this.lifespans.sessionMs);
    this.flows = new FlowStore(this.clock, this.lifespans.flowMs);
    this.outbox = new CodeOutbox(this.clock, this.lifespans.codeMs, log);
    this.users = new UserDirectory(this.clock);
    this.community = new Community();
    this.messaging = new MessagingState(this.community, this.users);
    this.attachments = new AttachmentStore(this.clock, this.community);
    this.realtime = new RealtimeHub(this.clock, realtimeSettings(options.realtime), this.lifespans.realtimeTokenMs);
  }

  static async create(options: LocalServiceOptions): Promise<ServiceState> {
    // Hashed once: every reset seeds the same accounts again.
    const state = new ServiceState(options, await hashPassword(options.seedPassword ?? DEFAULT_SEED_PASSWORD));
    state.reset();
    return state;
  }

  reset(): void {
    this.clock.reset();
    this.identities.clear();
    this.sessions.clear();
    this.flows.clear();
    this.outbox.clear();
    this.users.clear();
    this.requestLog.clear();
    this.faults.clear();
    this.updates.clear();
    Object.assign(this.replyForms, DEFAULT_REPLY_FORMS);
    this.realtime.reset();
    seedDemoAccounts(this.identities, this.users, this.seedPasswordHash);
    this.community.reset();
    seedDemoCommunity(this.community, this.clock.now());
    this.attachments.clear();
    this.messaging.reset();
    seedDemoReadMarkers(this.messaging.readMarkers, DEMO_CHANNELS.history);
  }
}
