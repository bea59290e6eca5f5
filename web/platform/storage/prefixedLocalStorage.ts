/** JSON values in the web view's local storage, each key behind a fixed prefix. */
export class PrefixedLocalStorage {
  constructor(private readonly prefix = '') {}

  setItem(key: string, value: unknown): void {
    try {
      localStorage.setItem(this.prefix + key, JSON.stringify(value));
    } catch (error) {
      console.error('Error setting item to localStorage', error);
    }
  }

  /** The parsed value; null when the entry is missing or unreadable. */
  getItem<T = unknown>(key: string): T | null {
    try {
      const text = localStorage.getItem(this.prefix + key);
      return text === null ? null : (JSON.parse(text) as T);
    } catch (error) {
      console.error('Error getting item from localStorage', error);
      return null;
    }
  }

  removeItem(key: string): void {
    try {
      localStorage.removeItem(this.prefix + key);
    } catch (error) {
      console.error('Error removing item from localStorage', error);
    }
  }
}

/** The shared storage of the interface preferences kept outside the user settings. */
export const vornStorage = new PrefixedLocalStorage('vorn_');
