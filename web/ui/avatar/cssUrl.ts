/**
 * A CSS `url()` value for an address that comes from outside (a service record, a data URL):
 * a quoted string in which quotes, backslashes and line breaks are escaped, so the address can
 * never end the string or the declaration.
 */
export function cssUrl(address: string): string {
  const escaped = address
    .replace(/["\\]/g, (ch) => `\\${ch}`)
    .replace(/[\u0000-\u001f\u007f]/g, (ch) => `\\${ch.charCodeAt(0).toString(16)} `);
  return `url("${escaped}")`;
}
