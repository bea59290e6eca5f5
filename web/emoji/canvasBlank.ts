/** True when the box holds no drawable canvas, or every pixel of its canvas is transparent. */
export function isCanvasBlank(box: Element | null): boolean {
  const canvas = box?.querySelector('canvas');
  const context = canvas?.getContext('2d');
  if (!canvas || !context || canvas.width === 0 || canvas.height === 0) return true;
  const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
  for (let alpha = 3; alpha < data.length; alpha += 4) if (data[alpha] !== 0) return false;
  return true;
}
