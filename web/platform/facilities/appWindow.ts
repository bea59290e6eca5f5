import { invoke, listen, type Unlisten } from '../bridge/bindings';

// The shell's window facility, for the page's own window ("main").
//
// | command                           | arguments                                        | reply                  |
// |-----------------------------------|--------------------------------------------------|------------------------|
// | plugin:window|show                | { label }                                        | null                   |
// | plugin:window|hide                | { label }                                        | null                   |
// | plugin:window|close               | { label }                                        | null                   |
// | plugin:window|minimize            | { label }                                        | null                   |
// | plugin:window|toggle_maximize     | { label }                                        | null                   |
// | plugin:window|set_focus           | { label }                                        | null                   |
// | plugin:window|start_dragging      | { label }                                        | null               (6) |
// | plugin:window|is_focused          | { label }                                        | boolean                |
// | plugin:window|is_maximized        | { label }                                        | boolean                |
// | plugin:window|is_fullscreen       | { label }                                        | boolean                |
// | plugin:window|inner_size          | { label }                                        | { width, height }  (1) |
// | plugin:window|outer_position      | { label }                                        | { x, y }           (2) |
// | plugin:window|scale_factor        | { label }                                        | number             (3) |
// | plugin:window|current_monitor     | { label }                                        | Monitor or null    (4) |
// | plugin:window|set_size            | { label, value: { Physical: { width, height } } } | null              (1) |
// | plugin:window|set_position        | { label, value: { Physical: { x, y } } }         | null               (2) |
// | plugin:window|set_min_size        | { label, value: { Logical: { width, height } } } | null               (5) |
// | plugin:window|set_background_color | { label, value: [r, g, b, a] }                  | null, each 0..255      |
//
// (1) the size of the window's content area (the web view), in physical pixels, integers.
// (2) the top-left corner of the window's frame on the virtual desktop, physical pixels.
// (3) physical pixels per logical pixel of the monitor the window is on (1.5 at 150 %).
// (4) the monitor holding the window: { name: string | null, scaleFactor: number,
//     position: { x, y }, size: { width, height } }, position and size in physical pixels.
// (5) the smallest content size the user can resize the window to, in logical pixels.
// (6) the window manager moves the window with the pointer while its button stays pressed.
//
// Events the shell emits to the page (listeners receive { event, id, payload }):
// | event                 | payload                                  | when                           |
// |-----------------------|------------------------------------------|--------------------------------|
// | window:resized        | { width, height }, as inner_size answers | after every size change        |
// | window:focus-changed  | boolean, true when the window gained it  | when the window gains or loses focus |
//
// Every call rejects with an error string when the shell refuses it.

const LABEL = 'main';

export interface PhysicalSize {
  width: number;
  height: number;
}
export interface PhysicalPosition {
  x: number;
  y: number;
}
export interface LogicalSize {
  width: number;
  height: number;
}
export interface Monitor {
  name: string | null;
  scaleFactor: number;
  position: PhysicalPosition;
  size: PhysicalSize;
}
export type Rgb = readonly [red: number, green: number, blue: number];

function command<T = null>(name: string, value?: unknown): Promise<T> {
  return invoke<T>(`plugin:window|${name}`, value === undefined ? { label: LABEL } : { label: LABEL, value });
}

function follow<T>(event: string, listener: (payload: T) => void): Promise<Unlisten> {
  return listen<T>(event, ({ payload }) => listener(payload));
}

/** The shell's handle of the main window. Every method is asynchronous and may fail. */
export const currentAppWindow = {
  show: () => command('show'),
  hide: () => command('hide'),
  close: () => command('close'),
  minimize: () => command('minimize'),
  toggleMaximize: () => command('toggle_maximize'),
  setFocus: () => command('set_focus'),
  startDragging: () => command('start_dragging'),
  isFocused: () => command<boolean>('is_focused'),
  isMaximized: () => command<boolean>('is_maximized'),
  isFullscreen: () => command<boolean>('is_fullscreen'),
  innerSize: () => command<PhysicalSize>('inner_size'),
  outerPosition: () => command<PhysicalPosition>('outer_position'),
  scaleFactor: () => command<number>('scale_factor'),
  currentMonitor: () => command<Monitor | null>('current_monitor'),
  setSize: (size: PhysicalSize) => command('set_size', { Physical: size }),
  setPosition: (position: PhysicalPosition) => command('set_position', { Physical: position }),
  setMinSize: (size: LogicalSize) => command('set_min_size', { Logical: size }),
  setBackgroundColor: ([red, green, blue]: Rgb) => command('set_background_color', [red, green, blue, 255]),
  /** The listener receives the new inner size (physical pixels); resolves to its remover. */
  onResized: (listener: (size: PhysicalSize) => void) => follow('window:resized', listener),
  /** The listener receives the new focus state; resolves to its remover. */
  onFocusChanged: (listener: (focused: boolean) => void) => follow('window:focus-changed', listener),
};

export type AppWindow = typeof currentAppWindow;
