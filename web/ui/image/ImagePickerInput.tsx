import type { ChangeEvent } from 'react';
import '../fields/VisuallyHidden.css';

export interface ImagePickerInputProps {
  id: string;
  accept: string;
  disabled?: boolean;
  /** The name of the picker, which has no visible text of its own. */
  label?: string;
  onPick: (file: File) => void;
}

/**
 * The visually hidden file input behind an uploader's label. It is emptied after every choice,
 * so choosing the same file again still reports it.
 */
export function ImagePickerInput({ id, accept, disabled, label, onPick }: ImagePickerInputProps) {
  const change = (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    event.target.value = '';
    if (file) onPick(file);
  };
  return <input id={id} className="ImagePickerInput VisuallyHidden" type="file" accept={accept} disabled={disabled} aria-label={label} onChange={change} />;
}
