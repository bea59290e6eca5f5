import { isoTime } from '../clock';
import { jsonReply, type Reply } from '../http/reply';
import type { IdentityContext } from './context';
import type { Flow } from './flows';
import type { Identity } from './identities';
import { flowNodes } from './nodes';
import type { Session } from './sessions';

export function identityJson(ctx: IdentityContext, identity: Identity): Record<string, unknown> {
  const address = identity.verifiableAddress;
  return {
    id: identity.id,
    schema_id: 'default',
    schema_url: `${ctx.authUrl()}/schemas/ZGVmYXVsdA`,
    state: 'active',
    state_changed_at: isoTime(identity.createdAt),
    traits: identity.traits,
    verifiable_addresses: [
      {
        id: address.id,
        value: address.value,
        verified: address.verified,
        via: 'email',
        status: address.status,
        ...(address.verifiedAt !== undefined && { verified_at: isoTime(address.verifiedAt) }),
        created_at: isoTime(address.createdAt),
        updated_at: isoTime(address.updatedAt),
      },
    ],
    recovery_addresses: [
      {
        id: identity.recoveryAddressId,
        value: address.value,
        via: 'email',
        created_at: isoTime(identity.createdAt),
        updated_at: isoTime(identity.createdAt),
      },
    ],
    metadata_public: null,
    created_at: isoTime(identity.createdAt),
    updated_at: isoTime(identity.updatedAt),
    organization_id: null,
  };
}

export function sessionJson(ctx: IdentityContext, session: Session): Record<string, unknown> {
  const identity = ctx.identities.get(session.identityId);
  return {
    id: session.id,
    active: ctx.sessions.isActive(session),
    expires_at: isoTime(session.expiresAt),
    authenticated_at: isoTime(session.authenticatedAt),
    authenticator_assurance_level: 'aal1',
    authentication_methods: session.methods.map((m) => ({ method: m.method, aal: 'aal1', completed_at: isoTime(m.completedAt) })),
    issued_at: isoTime(session.issuedAt),
    identity: identity ? identityJson(ctx, identity) : null,
  };
}

export const flowActionUrl = (ctx: IdentityContext, flow: Flow): string => `${ctx.authUrl()}/self-service/${flow.kind}?flow=${flow.id}`;

export function flowJson(ctx: IdentityContext, flow: Flow): Record<string, unknown> {
  const identity = flow.identityId === undefined ? undefined : ctx.identities.get(flow.identityId);
  return {
    id: flow.id,
    type: 'api',
    expires_at: isoTime(flow.expiresAt),
    issued_at: isoTime(flow.issuedAt),
    request_url: flow.requestUrl,
    ...((flow.kind === 'verification' || flow.kind === 'recovery') && { active: 'code' }),
    ui: {
      action: flowActionUrl(ctx, flow),
      method: 'POST',
      nodes: flowNodes(flow),
      ...(flow.messages.length > 0 && { messages: flow.messages }),
    },
    ...(flow.kind === 'login' && { refresh: flow.refreshes !== undefined, requested_aal: 'aal1' }),
    ...(flow.kind === 'settings' && identity && { identity: identityJson(ctx, identity) }),
    ...(flow.continueWith && { continue_with: flow.continueWith }),
    state: flow.state,
  };
}

export const flowReply = (ctx: IdentityContext, flow: Flow, status = 200): Reply => jsonReply(status, flowJson(ctx, flow));
