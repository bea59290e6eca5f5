import { emojiGroupTitle, type EmojiDataset } from './emojiDataset';
import { RECENT_GROUP_ICON, RECENT_GROUP_ID, recentGroupTitle } from './pickerModel';

interface EmojiGroupTabsProps {
  dataset: EmojiDataset;
  language: string | undefined;
  withRecent: boolean;
  active: number;
  onSelect: (groupId: number) => void;
}

export function EmojiGroupTabs({ dataset, language, withRecent, active, onSelect }: EmojiGroupTabsProps) {
  const tabs = [
    ...(withRecent ? [{ id: RECENT_GROUP_ID, icon: RECENT_GROUP_ICON, title: recentGroupTitle() }] : []),
    ...dataset.groups.map((group, id) => ({ id, icon: group.icon, title: emojiGroupTitle(dataset, group, language) })),
  ];
  return (
    <div className="EmojiPicker-tabs" role="tablist">
      {tabs.map((tab) => (
        <button
          key={tab.id}
          type="button"
          role="tab"
          className="EmojiPicker-tab"
          title={tab.title}
          aria-label={tab.title}
          aria-selected={tab.id === active}
          data-active={tab.id === active || undefined}
          data-group={tab.id}
          onClick={() => onSelect(tab.id)}
        >
          {tab.icon}
        </button>
      ))}
    </div>
  );
}
