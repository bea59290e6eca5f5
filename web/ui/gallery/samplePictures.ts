// Pictures drawn inline, so the gallery needs no network and no sample files.
function svgDataUrl(svg: string): string {
  return `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
}

export const SAMPLE_AVATAR = svgDataUrl(
  '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64" fill="#4357AD"/><circle cx="32" cy="26" r="12" fill="#E3B23C"/><rect x="12" y="42" width="40" height="22" rx="11" fill="#E3B23C"/></svg>',
);

export const SAMPLE_COVER = svgDataUrl(
  '<svg xmlns="http://www.w3.org/2000/svg" width="320" height="180"><defs><linearGradient id="g" x2="1" y2="1"><stop offset="0" stop-color="#7D2492"/><stop offset="1" stop-color="#F95E1F"/></linearGradient></defs><rect width="320" height="180" fill="url(#g)"/><circle cx="250" cy="50" r="28" fill="#E3B23C"/></svg>',
);
