/** The first picture among pasted or dropped files, and whether files came that are no pictures. */
export function pickImageFile(data: Pick<DataTransfer, 'files'> | null | undefined): { file?: File; hasOtherFile: boolean } {
  const files = data ? [...data.files] : [];
  const file = files.find((candidate) => candidate.type.startsWith('image/'));
  return file ? { file, hasOtherFile: false } : { hasOtherFile: files.length > 0 };
}
