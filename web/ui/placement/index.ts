export { VIEWPORT_MARGIN, MODAL_Z_BASE, TOAST_Z, FLOATING_Z, UNMEASURED_POSITION } from './layers';
export { clampIntoViewport, viewportSize, rectOf, type AnchorRect, type Size, type Position } from './geometry';
export { computeSelectMenuPosition, type SelectMenuPosition } from './selectMenuPosition';
export { computePopoverPosition, type PopoverPlacement } from './popoverPosition';
export {
  pickTooltipPlacement,
  computeTooltipPosition,
  OPPOSITE_PLACEMENT,
  type TooltipPlacement,
} from './tooltipPosition';
export { useViewportFollow } from './useViewportFollow';
export { useOutsidePointerDown } from './useOutsidePointerDown';
export { useDocumentEscape } from './useDocumentEscape';
export { Floating, type FloatingProps } from './Floating';
