import { Messages, type UiText } from './messages';
import type { Flow } from './flows';

/** One field of a flow's form. */
export interface UiNode {
  type: 'input';
  group: string;
  attributes: {
    name: string;
    type: string;
    value?: string;
    required?: boolean;
    autocomplete?: string;
    disabled: false;
    node_type: 'input';
  };
  messages: UiText[];
  meta: { label?: UiText };
}

interface InputSpec {
  group: string;
  name: string;
  type: string;
  value?: string;
  required?: boolean;
  autocomplete?: string;
  label?: UiText;
}

function input(flow: Flow, spec: InputSpec): UiNode {
  const value = spec.value ?? flow.values[spec.name];
  return {
    type: 'input',
    group: spec.group,
    attributes: {
      name: spec.name,
      type: spec.type,
      ...(value !== undefined && { value }),
      ...(spec.required && { required: true }),
      ...(spec.autocomplete && { autocomplete: spec.autocomplete }),
      disabled: false,
      node_type: 'input',
    },
    messages: flow.fieldMessages[spec.name] ?? [],
    meta: spec.label ? { label: spec.label } : {},
  };
}

// "api" flows carry the anti-forgery field empty: they need no cookie.
const csrf = (flow: Flow) => input(flow, { group: 'default', name: 'csrf_token', type: 'hidden', value: '', required: true });

function codeForm(flow: Flow, codeLabel: UiText, addressName: string): UiNode[] {
  if (flow.state === 'passed_challenge') return [];
  if (flow.state === 'choose_method') {
    return [
      csrf(flow),
      input(flow, { group: 'code', name: addressName, type: 'email', required: true, autocomplete: 'email', label: Messages.labelEmail() }),
      input(flow, { group: 'code', name: 'method', type: 'submit', value: 'code', label: Messages.labelSubmit() }),
    ];
  }
  return [
    csrf(flow),
    input(flow, { group: 'code', name: 'code', type: 'text', required: true, autocomplete: 'one-time-code', label: codeLabel }),
    input(flow, { group: 'code', name: 'method', type: 'hidden', value: 'code' }),
    input(flow, { group: 'code', name: 'method', type: 'submit', value: 'code', label: Messages.labelContinue() }),
    input(flow, { group: 'code', name: addressName, type: 'submit', label: Messages.labelResendCode() }),
  ];
}

/** The form of a flow in its current state. */
export function flowNodes(flow: Flow): UiNode[] {
  switch (flow.kind) {
    case 'login':
      return [
        csrf(flow),
        input(flow, { group: 'default', name: 'identifier', type: 'text', required: true, autocomplete: 'username', label: Messages.labelId() }),
        input(flow, { group: 'password', name: 'password', type: 'password', required: true, autocomplete: 'current-password', label: Messages.labelPassword() }),
        input(flow, { group: 'password', name: 'method', type: 'submit', value: 'password', label: Messages.signIn() }),
      ];
    case 'registration':
      return [
        csrf(flow),
        input(flow, { group: 'password', name: 'traits.email', type: 'email', required: true, autocomplete: 'email', label: Messages.labelTitle('E-Mail') }),
        input(flow, { group: 'password', name: 'traits.display_name', type: 'text', required: true, label: Messages.labelTitle('Display name') }),
        input(flow, { group: 'password', name: 'traits.birthday', type: 'date', required: true, label: Messages.labelTitle('Birthday') }),
        input(flow, { group: 'password', name: 'password', type: 'password', required: true, autocomplete: 'new-password', label: Messages.labelPassword() }),
        input(flow, { group: 'password', name: 'method', type: 'submit', value: 'password', label: Messages.signUp() }),
      ];
    case 'verification':
      return codeForm(flow, Messages.labelVerificationCode(), 'email');
    case 'recovery':
      return codeForm(flow, Messages.labelRecoveryCode(), 'email');
    case 'settings':
      return [
        csrf(flow),
        input(flow, { group: 'password', name: 'password', type: 'password', required: true, autocomplete: 'new-password', label: Messages.labelPassword() }),
        input(flow, { group: 'password', name: 'method', type: 'submit', value: 'password', label: Messages.labelSave() }),
      ];
  }
}
