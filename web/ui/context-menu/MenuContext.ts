import { createContext, useContext } from 'react';

export interface MenuContextValue {
  /** Closes the whole menu. */
  close: () => void;
}

const OUTSIDE_ANY_MENU: MenuContextValue = { close: () => {} };

export const MenuContext = createContext<MenuContextValue>(OUTSIDE_ANY_MENU);

/** What the enclosing menu offers its items; outside a menu, a `close` that does nothing. */
export function useMenuContext(): MenuContextValue {
  return useContext(MenuContext);
}
