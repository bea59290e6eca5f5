// The layout's measures, in logical (CSS) pixels.

/** Smallest width of the centre column (the page's outlet). */
export const MAIN_COLUMN_MIN_WIDTH = 462;
/** Width of the server rail, equal to the title bar's height. */
export const RAIL_WIDTH = 49;
export const WINDOW_MIN_HEIGHT = 640;
/** Added to the layout width when it becomes the window's minimum width. */
export const MIN_SIZE_MARGIN = 16;

export const LEFT_PANEL_MIN_WIDTH = 200;
export const LEFT_PANEL_MAX_WIDTH = 480;
export const RIGHT_PANEL_MIN_WIDTH = 240;
export const RIGHT_PANEL_MAX_WIDTH = 400;
export const PANEL_DEFAULT_WIDTH = 260;

/** A window whose inner width is at most this uses the narrow layout. */
export const MOBILE_BREAKPOINT = 661;
export const MOBILE_MEDIA_QUERY = `(max-width: ${MOBILE_BREAKPOINT}px)`;

/** The narrow layout: the centre column beside the rail. */
export const NARROW_LAYOUT_WIDTH = MAIN_COLUMN_MIN_WIDTH + RAIL_WIDTH;
/** Left, centre and right panels at their minimum widths. */
export const FULL_LAYOUT_WIDTH = LEFT_PANEL_MIN_WIDTH + MAIN_COLUMN_MIN_WIDTH + RIGHT_PANEL_MIN_WIDTH;
/** Left and centre panels at their minimum widths. */
export const LAYOUT_WIDTH_WITHOUT_RIGHT_PANEL = LEFT_PANEL_MIN_WIDTH + MAIN_COLUMN_MIN_WIDTH;
