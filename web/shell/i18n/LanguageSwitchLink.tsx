import { useTranslation } from 'react-i18next';
import { changeLanguage, i18n } from './i18n';
import { readStoredGuestLanguage, storeGuestLanguage } from './guestLanguage';
import './LanguageSwitchLink.css';

// Each offer is written in the language it switches to.
const OFFERS = {
  ru: { label: 'switch to English', target: 'en' },
  en: { label: 'изменить язык на Русский', target: 'ru' },
} as const;

/** The guest pages' language switch, under the registration and password-reset forms. */
export function LanguageSwitchLink() {
  useTranslation(undefined, { i18n }); // re-render when the language changes
  const stored = readStoredGuestLanguage() ?? 'ru';
  if (stored !== 'ru' && stored !== 'en') return null;
  const offer = OFFERS[stored];
  const choose = () => {
    storeGuestLanguage(offer.target);
    void changeLanguage(offer.target);
  };
  return (
    <div className="LanguageSwitchLink">
      <button type="button" className="LanguageSwitchLink-button" onClick={choose}>
        {offer.label}
      </button>
    </div>
  );
}
