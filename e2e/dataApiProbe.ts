// What the data-layer e2e test loads into the page: the REST client and the user codec.
export { apiRequest } from '../web/data/api/apiRequest';
export { User } from '../web/data/records/users';
