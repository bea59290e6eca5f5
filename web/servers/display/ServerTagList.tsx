import { joinClasses } from '../../ui/buttons/Button';
import { TagChip } from '../../ui/rows/TagChip';
import { gameTagLabel } from '../gameTags';
import './serverDisplay.css';

export function ServerTagList({ tags, className }: { tags?: readonly string[]; className?: string }) {
  if (!tags || tags.length === 0) return null;
  return (
    <div className={joinClasses('ServerTagList', className)}>
      {tags.map((tag) => (
        <TagChip key={tag} label={gameTagLabel(tag)} />
      ))}
    </div>
  );
}
