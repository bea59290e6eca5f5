import { useId, useState, type ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';
import './PillButton.css';
import './Tabs.css';

export interface TabItem {
  id: string;
  label: ReactNode;
  /** Shown after the label. */
  count?: number;
  disabled?: boolean;
  content?: ReactNode;
}

export interface TabsProps {
  items: TabItem[];
  /** The chosen id; when given the tabs are controlled. */
  value?: string;
  defaultValue?: string;
  onChange?: (id: string) => void;
  className?: string;
}

/** A wrapping row of pill tabs with the chosen tab's panel below it. */
export function Tabs({ items, value, defaultValue, onChange, className }: TabsProps) {
  const [own, setOwn] = useState(defaultValue ?? items[0]?.id);
  const chosenId = value ?? own;
  const chosen = items.find((item) => item.id === chosenId);
  const baseId = useId();
  const tabId = (id: string) => `${baseId}-tab-${id}`;
  const panelId = `${baseId}-panel`;

  const choose = (item: TabItem) => {
    if (item.disabled) return;
    if (value === undefined) setOwn(item.id);
    onChange?.(item.id);
  };

  return (
    <div className={joinClasses('Tabs', className)}>
      <div className="Tabs-list" role="tablist">
        {items.map((item) => {
          const selected = item.id === chosenId;
          return (
            <button
              key={item.id}
              id={tabId(item.id)}
              type="button"
              role="tab"
              className="PillButton Tabs-tab"
              aria-selected={selected}
              aria-controls={selected && item.content !== undefined ? panelId : undefined}
              data-selected={selected || undefined}
              disabled={item.disabled}
              onClick={() => choose(item)}
            >
              <span className="Tabs-label">{item.label}</span>
              {item.count !== undefined && <span className="Tabs-count">{item.count}</span>}
            </button>
          );
        })}
      </div>
      {chosen?.content !== undefined && (
        <div className="Tabs-panel" role="tabpanel" id={panelId} aria-labelledby={tabId(chosen.id)}>
          {chosen.content}
        </div>
      )}
    </div>
  );
}
