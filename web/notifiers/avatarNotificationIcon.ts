const ICON_SIZE = 64;
const icons = new Map<string, string>();

/** The avatar as a 64 x 64 PNG "data:" address, kept for the life of the page; undefined when it cannot be had. */
export async function avatarNotificationIcon(avatarAddress: string): Promise<string | undefined> {
  const cached = icons.get(avatarAddress);
  if (cached) return cached;
  let objectUrl: string | null = null;
  try {
    const response = await fetch(avatarAddress);
    if (!response.ok) return undefined;
    objectUrl = URL.createObjectURL(await response.blob());
    const image = new Image();
    image.src = objectUrl;
    await image.decode().catch(() => {
      throw new Error('image decode failed');
    });
    const canvas = document.createElement('canvas');
    canvas.width = ICON_SIZE;
    canvas.height = ICON_SIZE;
    canvas.getContext('2d')?.drawImage(image, 0, 0, ICON_SIZE, ICON_SIZE);
    const icon = canvas.toDataURL('image/png');
    icons.set(avatarAddress, icon);
    return icon;
  } catch (error) {
    console.error('[dmNotifier] icon fetch/decode failed', error);
    return undefined;
  } finally {
    if (objectUrl) URL.revokeObjectURL(objectUrl);
  }
}
