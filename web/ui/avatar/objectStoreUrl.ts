// The object store's HTTPS base address is a deployment setting fixed at build time.
export const OBJECT_STORE_URL: string = import.meta.env.VITE_OBJECT_STORE_URL ?? 'https://storage.vorn.example';
