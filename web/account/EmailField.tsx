import { TextField, type TextFieldProps } from '../ui/fields/TextField';

const EMAIL_PLACEHOLDER = 'name@example.com';

/** The e-mail input of an account form: an example address, the e-mail input type and autofill. */
export function EmailField(props: TextFieldProps) {
  return <TextField placeholder={EMAIL_PLACEHOLDER} type="email" autoComplete="email" {...props} />;
}
