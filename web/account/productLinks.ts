/** The product's web site: its privacy policy and terms of use live there. */
export const PRODUCT_SITE_URL = 'https://vorn.example';

/** The support chat in the messenger, from the settings dialog. */
export const SUPPORT_CHAT_URL = 'https://t.me/vorn_support';
