/** The tray icon names the back end knows. */
export type TrayIconName = 'default' | 'mic-on' | 'mic-off';

export function trayIconFor(roomConnected: boolean, microphoneEnabled: boolean): TrayIconName {
  if (!roomConnected) return 'default';
  return microphoneEnabled ? 'mic-on' : 'mic-off';
}
