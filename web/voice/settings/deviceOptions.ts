// The options of the device selects: the system default first, then each device by its label,
// unlabelled ones numbered in list order from 1.
import type { SelectOption } from '../../ui/select/selectOptions';

export function deviceOptions(
  devices: readonly Pick<MediaDeviceInfo, 'deviceId' | 'label'>[],
  defaultLabel: string,
  unlabelled: (n: number) => string,
): SelectOption[] {
  return [
    { value: 'default', label: defaultLabel },
    ...devices
      .filter((device) => device.deviceId !== 'default')
      .map((device, index) => ({ value: device.deviceId, label: device.label || unlabelled(index + 1) })),
  ];
}
