import '../ui/tabs/PillButton.css';

export function CatalogTagChip({ label, selected, onSelect }: { label: string; selected: boolean; onSelect: () => void }) {
  return (
    <button type="button" role="tab" aria-selected={selected} className="PillButton CatalogTagChip" data-selected={selected || undefined} onClick={onSelect}>
      {label}
    </button>
  );
}
