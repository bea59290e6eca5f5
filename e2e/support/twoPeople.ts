import { afterAll, afterEach, beforeAll, type TestContext } from 'vitest';
import type { LocalServiceOptions } from '../../local-service/src/config';
import { startLocalService, type LocalService } from '../../local-service/src/service';
import { reportOutputOnFailure } from './appWindow';
import { launchApp, type RunningApp } from './launchApp';
import { startPrivateDesktopBus, type PrivateDesktopBus } from './privateDesktopBus';
import { launchSignedOut, serviceAddresses, signInSeeded, signOutAndStop } from './seededSignIn';

// Alice and Bob, each in an instance of the real app against one local-service: Alice on the
// desktop session's bus, Bob on a private one (his own keyring and notification daemon).

export type Person = 'alice' | 'bob';

const EMAIL: Record<Person, string> = { alice: 'alice@vorn.example', bob: 'bob@vorn.example' };

export interface TwoPeopleOptions {
  /** For the service: lifespans, a log. */
  service?: LocalServiceOptions;
  /** Runs against the service before either app starts: grants, read markers, conversations. */
  prepare?(service: LocalService): Promise<void>;
  /** Variables for both instances (say, a fake microphone's flags). */
  env?: Record<string, string>;
  /** Both instances reach the media server. */
  media?: boolean;
  /** Signs both in, Alice first; without it both wait on the sign-in page. */
  signedIn?: boolean;
  /** Runs in each window once it is signed in: a first screen to wait for, taps on the page. */
  whenSignedIn?(app: RunningApp): Promise<unknown>;
  /** The set-up's time limit, where it takes longer than a hook usually may. */
  timeout?: number;
}

export interface TwoPeople {
  readonly service: LocalService;
  readonly bobBus: PrivateDesktopBus;
  readonly alice: RunningApp;
  readonly bob: RunningApp;
  /** Stops the person's app and starts it again on the same data folder and bus. */
  restart(person: Person): Promise<RunningApp>;
}

/**
 * Registers the describe block's set-up and tear-down for two people and returns them; the
 * fields are there from the block's first test on. Both end signed out, so neither keyring
 * keeps this run's session.
 */
export function twoPeople(options: TwoPeopleOptions = {}): TwoPeople {
  let service: LocalService | undefined;
  let bobBus: PrivateDesktopBus | undefined;
  const apps: Partial<Record<Person, RunningApp>> = {};
  const started = <T>(value: T | undefined, what: string): T => {
    if (value === undefined) throw new Error(`${what} is there only once the two people's set-up has run`);
    return value;
  };

  const launchOptions = (person: Person, env: Record<string, string> = {}) => {
    const running = started(service, 'the service');
    return {
      ...serviceAddresses(running),
      ...(options.media && { mediaUrl: running.mediaUrl }),
      env: {
        OBJECT_STORE_URL: running.objectStoreUrl,
        ...options.env,
        ...(person === 'bob' && started(bobBus, "Bob's bus").env),
        ...env,
      },
    };
  };

  beforeAll(async () => {
    service = await startLocalService({ log: () => undefined, ...options.service });
    await options.prepare?.(service);
    bobBus = await startPrivateDesktopBus();
    for (const person of ['alice', 'bob'] as const) {
      const app = (apps[person] = await launchSignedOut(service, launchOptions(person)));
      if (!options.signedIn) continue;
      await signInSeeded(app.page, EMAIL[person]);
      await options.whenSignedIn?.(app);
    }
  }, options.timeout);
  afterEach((context: TestContext) => {
    reportOutputOnFailure(context, apps.alice);
    reportOutputOnFailure(context, apps.bob);
  });
  afterAll(async () => {
    await signOutAndStop(apps.alice);
    await signOutAndStop(apps.bob);
    await bobBus?.stop();
    await service?.close();
  });

  return {
    get service() {
      return started(service, 'the service');
    },
    get bobBus() {
      return started(bobBus, "Bob's bus");
    },
    get alice() {
      return started(apps.alice, "Alice's app");
    },
    get bob() {
      return started(apps.bob, "Bob's app");
    },
    async restart(person) {
      const app = started(apps[person], `${person}'s app`);
      await app.stop();
      return (apps[person] = await launchApp(launchOptions(person, { XDG_DATA_HOME: app.dataHome })));
    },
  };
}
