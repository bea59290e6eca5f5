export { Avatar, type AvatarProps } from './Avatar';
export { AvatarUploader, type AvatarUploaderProps } from './AvatarUploader';
export { avatarUrl, type UserIdValue } from './avatarUrl';
export { cssUrl } from './cssUrl';
export { objectStoreUrl } from './objectStoreUrl';
