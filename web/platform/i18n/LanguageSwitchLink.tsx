import { useTranslation } from 'react-i18next';
import { currentLanguage, i18n } from './i18n';
import { switchGuestLanguage } from './guestLanguage';
import './LanguageSwitchLink.css';

// Each offer is written in the language it switches to.
const OFFERS = {
  ru: 'switch to English',
  en: 'изменить язык на Русский',
} as const;

/**
 * The guest pages' language switch, under the registration and password-reset forms. It offers
 * the language not in use, so it always agrees with the sign-in page's toggle.
 */
export function LanguageSwitchLink() {
  useTranslation(undefined, { i18n }); // re-render when the language changes
  return (
    <div className="LanguageSwitchLink">
      <button type="button" className="LanguageSwitchLink-button" onClick={switchGuestLanguage}>
        {OFFERS[currentLanguage() === 'en' ? 'en' : 'ru']}
      </button>
    </div>
  );
}
