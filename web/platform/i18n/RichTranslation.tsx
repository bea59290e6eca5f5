import { useTranslation } from 'react-i18next';
import { i18n } from './i18n';
import { renderRichText, type RichTextComponents, type RichTextValues } from './richText';

interface RichTranslationProps {
  i18nKey: string;
  values?: RichTextValues;
  /** The element each tag of the text stands for, e.g. { accent: <span className=… /> }. */
  components?: RichTextComponents;
  ns?: string;
}

/** A translated text with its tags rendered as the given elements; values are shown as plain text. */
export function RichTranslation({ i18nKey, values, components, ns }: RichTranslationProps) {
  const { t } = useTranslation(ns, { i18n });
  const template = t(i18nKey, { skipInterpolation: true });
  return <>{renderRichText(template, values, components)}</>;
}
