/**
 * Where a real identity server may answer in either of two forms, the one this one uses.
 * Clients must survive both; tests switch them through /__test/identity/reply-forms.
 */
export interface ReplyForms {
  /**
   * A request to an expired settings, recovery or verification flow: 410 Gone naming the
   * new flow in `use_flow_id` ("gone"), or 303 See Other to the new flow ("see_other").
   * Login and registration always answer 410.
   */
  expiredFlow: 'gone' | 'see_other';
  /**
   * The right recovery code: 200 with the session and the settings flow in `continue_with`
   * ("continue_with"), or 422 browser_location_change_required sending the browser to the
   * settings flow ("browser_location_change"; the session still comes in `continue_with`).
   */
  recoveryCode: 'continue_with' | 'browser_location_change';
}

export const DEFAULT_REPLY_FORMS: Readonly<ReplyForms> = { expiredFlow: 'gone', recoveryCode: 'continue_with' };

/** Reads forms from their JSON form (snake_case members, each optional); a text says what is wrong. */
export function parseReplyForms(body: unknown): Partial<ReplyForms> | string {
  if (typeof body !== 'object' || body === null || Array.isArray(body)) return 'body must be a JSON object';
  const { expired_flow: expiredFlow, recovery_code: recoveryCode } = body as Record<string, unknown>;
  if (expiredFlow !== undefined && expiredFlow !== 'gone' && expiredFlow !== 'see_other') return 'expired_flow must be "gone" or "see_other"';
  if (recoveryCode !== undefined && recoveryCode !== 'continue_with' && recoveryCode !== 'browser_location_change') {
    return 'recovery_code must be "continue_with" or "browser_location_change"';
  }
  return { ...(expiredFlow !== undefined && { expiredFlow }), ...(recoveryCode !== undefined && { recoveryCode }) };
}
