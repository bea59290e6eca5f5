import type { ReactNode } from 'react';
import { create } from 'zustand';

export interface LayerOptions {
  title?: ReactNode;
  footer?: ReactNode;
  closeOnOverlayClick?: boolean;
  closeOnEsc?: boolean;
}

export interface Layer {
  id: number;
  content: ReactNode;
  options: LayerOptions;
}

interface LayersState {
  /** Oldest first. */
  layers: Layer[];
  show: (content: ReactNode, options?: LayerOptions) => number;
  /** Swaps the top layer's content (keeping its id, merging options); opens one when there is none. */
  replace: (content: ReactNode, options?: LayerOptions) => number;
  close: (id: number) => void;
  hide: () => void;
  clear: () => void;
}

let nextLayerId = 1;

/** Dialog contents opened from anywhere without a component of their own. */
export const useLayersStore = create<LayersState>()((set, get) => ({
  layers: [],
  show: (content, options = {}) => {
    const id = nextLayerId++;
    set((state) => ({ layers: [...state.layers, { id, content, options }] }));
    return id;
  },
  replace: (content, options = {}) => {
    const { layers, show } = get();
    const top = layers[layers.length - 1];
    if (!top) return show(content, options);
    set({ layers: [...layers.slice(0, -1), { id: top.id, content, options: { ...top.options, ...options } }] });
    return top.id;
  },
  close: (id) => {
    const { layers } = get();
    if (layers.some((layer) => layer.id === id)) set({ layers: layers.filter((layer) => layer.id !== id) });
  },
  hide: () => {
    const { layers } = get();
    if (layers.length > 0) set({ layers: layers.slice(0, -1) });
  },
  clear: () => set({ layers: [] }),
}));
