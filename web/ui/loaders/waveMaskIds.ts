/** Ids of one loader's gradients and masks; unique per instance so loaders never share masks. */
export function waveMaskIds(instanceId: string) {
  const suffix = instanceId.replace(/[^A-Za-z0-9_-]/g, '');
  return {
    axisFade: `axis-fade-${suffix}`,
    axisMask: `axis-mask-${suffix}`,
    waveFade: `wave-fade-${suffix}`,
    waveMask: `wave-mask-${suffix}`,
  };
}
