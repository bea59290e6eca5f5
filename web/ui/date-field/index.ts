export { DateField, type DateFieldProps } from './DateField';
export { DATE_FORMATS, isIsoDate, isoDateOf, formatDateText, parseDateText, type DateFormat } from './dateText';
