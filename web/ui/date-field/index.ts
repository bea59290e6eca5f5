export { DateField, type DateFieldProps } from './DateField';
export { isIsoDate, isoDateOf } from './dateText';
