import type { Reply } from '../http/reply';
import { textReply } from '../http/reply';
import type { Community } from './community';
import type { PathRoutes } from './pathRoutes';

/** The object store's base path on the API's origin (the client's OBJECT_STORE_URL ends with it). */
export const OBJECT_STORE_PATH = '/objects';

// Folders of public pictures: a user's avatar, a server's icon and cover.
const PICTURE_FOLDERS = ['avatars', 'icons', 'covers'] as const;
// The clients ask for every picture as "<name>.webp"; the stored bytes keep their own type.
const PICTURE_SUFFIX = '.webp';

/** The object-store key of a picture, as the routes that store one name it. */
export const pictureKey = (folder: (typeof PICTURE_FOLDERS)[number], owner: string, name: string) => `${folder}/${owner}/${name}`;

/**
 * Public pictures, read by plain image loads: "/objects/<folder>/<owner id>/<name>.webp". A stored
 * name is never reused, so a picture may be cached for good.
 */
export function addStoredPictureRoutes(routes: PathRoutes, community: Community): void {
  for (const folder of PICTURE_FOLDERS) {
    routes.add('GET', `${OBJECT_STORE_PATH}/${folder}/{owner}/{file}`, (_req, { owner, file }): Reply => {
      const name = file.endsWith(PICTURE_SUFFIX) ? file.slice(0, -PICTURE_SUFFIX.length) : '';
      const picture = name ? community.objects.get(pictureKey(folder, owner, name)) : undefined;
      if (!picture) return textReply(404, 'not found\n');
      return {
        status: 200,
        headers: [
          ['Content-Type', picture.contentType],
          ['Cache-Control', 'public, max-age=31536000, immutable'],
          ['X-Content-Type-Options', 'nosniff'],
          // Read by the page's own fetches too (say, to hand a picture on), not only by <img>.
          ['Access-Control-Allow-Origin', '*'],
        ],
        body: picture.bytes,
      };
    });
  }
}
