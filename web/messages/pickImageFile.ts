import { ALLOWED_IMAGE_TYPES } from './imagePreparation';

const sendable = (file: File) => (ALLOWED_IMAGE_TYPES as readonly string[]).includes(file.type);

/** Why a file cannot go out as a picture (a translation key), or undefined when it can. */
export function fileRefusal(file: File): string | undefined {
  if (sendable(file)) return undefined;
  return file.type.startsWith('image/') ? 'attachmentErrors.unsupported_type' : 'composer.filesNotSupported';
}

/** The first picture that can be sent among pasted, dropped or chosen files; else why the first file cannot. */
export function pickImageFile(data: { files: FileList | null } | null | undefined): { file?: File; refusal?: string } {
  const files = data?.files ? [...data.files] : [];
  const file = files.find(sendable);
  if (file) return { file };
  return files.length > 0 ? { refusal: fileRefusal(files[0]) } : {};
}
