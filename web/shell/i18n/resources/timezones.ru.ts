export const timezonesRu: Record<string, string> = {};
