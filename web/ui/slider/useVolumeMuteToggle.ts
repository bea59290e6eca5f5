import { useRef } from 'react';

/** Icon click mutes and unmutes a volume, coming back to the last volume above 0. */
export function useVolumeMuteToggle(volume: number, onChange: (value: number) => void, restoreValue = 1) {
  const remembered = useRef(volume > 0 ? volume : restoreValue);
  const handleChange = (value: number) => {
    if (value > 0) remembered.current = value;
    onChange(value);
  };
  const handleIconClick = () => {
    if (volume === 0) {
      onChange(remembered.current > 0 ? remembered.current : restoreValue);
    } else {
      remembered.current = volume;
      onChange(0);
    }
  };
  return { handleChange, handleIconClick };
}
