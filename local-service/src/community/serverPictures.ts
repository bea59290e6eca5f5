import { randomBytes } from 'node:crypto';
import { imageTypeOf } from '../attachments/imageProbe';
import type { Community, StoredObject } from './community';
import { BadRequest } from '../api/requestValues';
import type { PathRoutes } from '../api/pathRoutes';

const PICTURE_DATA_URL = /^data:(image\/(?:jpeg|png|webp|gif));base64,([A-Za-z0-9+/]+={0,2})$/;

/** Where the object store keeps uploaded pictures, by the kind of owner. */
export type PictureFolder = 'avatars' | 'icons' | 'covers';

/** The picture of a base64 data URL; its bytes must really be a picture of the named type. */
export function dataUrlPicture(value: unknown, name: string, maxBytes: number): StoredObject {
  const match = typeof value === 'string' ? PICTURE_DATA_URL.exec(value) : null;
  if (!match) throw new BadRequest(`${name} must be a base64 data URL of a JPEG, PNG, WebP or GIF picture`);
  const bytes = Buffer.from(match[2], 'base64');
  if (bytes.length === 0 || bytes.length > maxBytes) throw new BadRequest(`${name} must be a picture of at most ${Math.round(maxBytes / 1024 / 1024)} MiB`);
  if (imageTypeOf(bytes) !== match[1]) throw new BadRequest(`${name} is not the picture its data URL names`);
  return { contentType: match[1], bytes };
}

/** Stores a picture under a fresh file name of its owner's folder; answers the file name. */
export function storePicture(community: Community, folder: PictureFolder, ownerId: string, picture: StoredObject): string {
  const file = randomBytes(8).toString('hex');
  community.objects.set(`${folder}/${ownerId}/${file}`, picture);
  return file;
}

/** Serves stored pictures as the clients address them: /{folder}/{owner}/{file}.webp. */
export function addPictureRoutes(routes: PathRoutes, community: Community): void {
  for (const folder of ['avatars', 'icons', 'covers'] satisfies PictureFolder[]) {
    routes.add('GET', `/${folder}/{ownerId}/{file}`, (_req, { ownerId, file }) => {
      const object = file.endsWith('.webp') ? community.objects.get(`${folder}/${ownerId}/${file.slice(0, -'.webp'.length)}`) : undefined;
      if (!object) return { status: 404, headers: [], body: Buffer.alloc(0) };
      return {
        status: 200,
        headers: [
          ['Content-Type', object.contentType],
          ['Cache-Control', 'public, max-age=86400, immutable'],
          ['X-Content-Type-Options', 'nosniff'],
        ],
        body: object.bytes,
      };
    });
  }
}
