import type { Centrifuge, Subscription, SubscriptionOptions } from 'centrifuge';
import { ApiError, ApiErrorCode } from '../api/apiErrors';
import { fetchSubscriptionToken } from './realtimeTokens';

/** A new subscription of `name`, after ending one the client still holds under that name. */
export function freshSubscription(client: Centrifuge, name: string, options: Partial<SubscriptionOptions>): Subscription {
  const stale = client.getSubscription(name);
  if (stale) endSubscription(client, stale);
  return client.newSubscription(name, options);
}

/** Unsubscribes and takes the subscription out of the client's registry. */
export function endSubscription(client: Centrifuge | undefined, subscription: Subscription): void {
  subscription.unsubscribe();
  client?.removeSubscription(subscription);
}

/** The service refused the channel for good: the subscription must end rather than retry. */
function isSubscriptionRefusal(error: unknown): boolean {
  return (
    error instanceof ApiError &&
    (error.code === ApiErrorCode.FAILED_PRECONDITION || error.code === ApiErrorCode.PERMISSION_DENIED)
  );
}

/**
 * The token getter of a channel that ends its subscription (`onRefusal`) when the service refuses
 * it for good; every failure still goes on to the library, which retries the others.
 */
export function tokenGetterEndingOnRefusal(name: string, onRefusal: () => void): () => Promise<string> {
  return async () => {
    try {
      return await fetchSubscriptionToken(name);
    } catch (error) {
      if (isSubscriptionRefusal(error)) onRefusal();
      throw error;
    }
  };
}
