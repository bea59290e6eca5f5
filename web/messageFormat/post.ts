/** The fields of a feed post that the content helpers read; the full record belongs to the data layer. */
export interface PostContentFields {
  content: string;
  attachment?: object | null;
  timestamp: string;
  edited_timestamp?: string | null;
}
