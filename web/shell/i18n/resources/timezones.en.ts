export const timezonesEn: Record<string, string> = {};
