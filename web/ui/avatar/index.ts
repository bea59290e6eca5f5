export { Avatar, type AvatarProps } from './Avatar';
export { AvatarUploader, type AvatarUploaderProps } from './AvatarUploader';
export { avatarUrl, type UserIdValue } from './avatarUrl';
export { cssUrl } from './cssUrl';
export { OBJECT_STORE_URL } from './objectStoreUrl';
