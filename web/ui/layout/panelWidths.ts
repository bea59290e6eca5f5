import { clamp } from '../../platform/settings/userSettingsSchema';
import { vornStorage } from '../../platform/storage/prefixedLocalStorage';
import {
  LEFT_PANEL_MAX_WIDTH,
  LEFT_PANEL_MIN_WIDTH,
  PANEL_DEFAULT_WIDTH,
  RIGHT_PANEL_MAX_WIDTH,
  RIGHT_PANEL_MIN_WIDTH,
} from './layoutConstants';

// The side panels' widths, remembered for every user of the web view (vorn_panel_widths).

export type PanelSide = 'left' | 'right';
export type PanelWidths = Record<PanelSide, number>;

const KEY = 'panel_widths';

export const PANEL_LIMITS: Readonly<Record<PanelSide, { min: number; max: number }>> = {
  left: { min: LEFT_PANEL_MIN_WIDTH, max: LEFT_PANEL_MAX_WIDTH },
  right: { min: RIGHT_PANEL_MIN_WIDTH, max: RIGHT_PANEL_MAX_WIDTH },
};

function widthOf(stored: unknown, side: PanelSide): number {
  const value = (stored as Partial<Record<PanelSide, unknown>> | null)?.[side];
  if (typeof value !== 'number' || !Number.isFinite(value)) return PANEL_DEFAULT_WIDTH;
  return clamp(value, PANEL_LIMITS[side].min, PANEL_LIMITS[side].max);
}

/** Both widths, each within its panel's limits; 260 for one not remembered. */
export function readPanelWidths(): PanelWidths {
  const stored = vornStorage.getItem(KEY);
  const object = typeof stored === 'object' && stored !== null ? stored : null;
  return { left: widthOf(object, 'left'), right: widthOf(object, 'right') };
}

export function savePanelWidth(side: PanelSide, width: number): void {
  vornStorage.setItem(KEY, { ...readPanelWidths(), [side]: width });
}
