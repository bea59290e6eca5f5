import { RichTranslation } from '../platform/i18n/RichTranslation';
import './AccentText.css';

/** A translated line whose <accent> part (an e-mail address) is drawn in the accent colour. */
export function AccentText({ i18nKey, email }: { i18nKey: string; email: string }) {
  return <RichTranslation i18nKey={i18nKey} values={{ email }} components={{ accent: <span className="AccentText-accent" /> }} />;
}
