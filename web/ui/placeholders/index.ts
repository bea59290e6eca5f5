export { StateMessage, type StateMessageProps, type StateAction } from './StateMessage';
export { ZeroState, type ZeroStateProps } from './ZeroState';
