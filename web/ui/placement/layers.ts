/** Distance every floating part keeps from the viewport's edges. */
export const VIEWPORT_MARGIN = 8;

/** Stacking order: modals sit at the base plus their depth on the modal stack. */
export const MODAL_Z_BASE = 9998;
export const TOAST_Z = 9999;
/** Select lists, popovers, tooltips and menus: above every modal. */
export const FLOATING_Z = 999999;

/** Where a floating part waits, invisible, until its position has been measured. */
export const UNMEASURED_POSITION = { top: -9999, left: -9999 } as const;
