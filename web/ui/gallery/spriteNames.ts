// The symbol names of the controls and UI icon sprites, in file order, for showing them all.
export const CONTROL_NAMES = [
  'messagewritten', 'waiting', 'messagesent', 'messageerror', 'down', 'right', 'up', 'left', 'x', 'plus', 'eye',
  'eyeoff', 'min', 'maximize', 'closeapp', 'minimize', 'logout', 'checkbox', 'settings', 'panelleft', 'panelright',
];

export const ICON_NAMES = [
  'unblock', 'warning', 'verified', 'info', 'telegram', 'screen', 'notifications', 'appearance', 'user',
  'notificationsoff', 'block', 'copy', 'group', 'calendar', 'megaphone', 'lock', 'invite', 'speakerlow', 'switch',
  'plus', 'search', 'call', 'close', 'send', 'smile', 'attach', 'message', 'room', 'callend', 'speakeroff', 'speaker',
  'mute', 'mic', 'attachlink', 'attacharchive', 'attachother', 'attachdoc', 'at', 'camera', 'pencil', 'delete', 'pin',
  'null', 'cycle',
];
