import { useState } from 'react';

/**
 * The chosen file of an uploader while its crop dialog is open: choosing keeps it (which opens
 * the dialog), confirming reports the result and forgets it, cancelling only forgets it.
 */
export function useCropUpload(onChange?: (dataUrl: string, file: File) => void) {
  const [file, setFile] = useState<File | null>(null);
  return {
    file,
    pick: setFile,
    dialog: {
      open: file !== null,
      image: file,
      onConfirm: (dataUrl: string, cropped: File) => {
        setFile(null);
        onChange?.(dataUrl, cropped);
      },
      onCancel: () => setFile(null),
    },
  };
}
