import { useEffect, useRef, useState } from 'react';
import type { MemberRole } from '../data/permissions/memberRole';
import { useMembersStore } from '../data/stores/useMembersStore';
import { roleColor } from '../servers/memberOrder';
import { joinClasses } from '../ui/buttons';
import { Input } from '../ui/fields';
import { TagChip } from '../ui/rows';
import { MEMBER_TAG_MAX_LENGTH, tagToSave } from './memberTag';
import { setServerMemberTag } from './memberModerationApi';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import './users.css';


export interface MemberTagEditorProps {
  serverId: string;
  userId: string;
  tag: string;
  role: MemberRole;
  canEdit: boolean;
  onError?: (message: string) => void;
  className?: string;
}

/** A member's tag as a chip, edited in place by whoever may (Enter or leaving saves, Escape cancels). */
export function MemberTagEditor({ serverId, userId, tag, role, canEdit, onError, className }: MemberTagEditorProps) {
  const { t } = useTranslation(undefined, { i18n });
  const [editing, setEditing] = useState(false);
  const [saving, setSaving] = useState(false);
  const [pending, setPending] = useState<string | null>(null);
  const [text, setText] = useState(tag);
  const shown = pending ?? tag;
  // Enter's save ends the edit; the blur that follows must not save again.
  const finished = useRef(false);

  useEffect(() => {
    if (pending !== null && tag === pending) setPending(null);
  }, [tag, pending]);
  useEffect(() => {
    if (!editing) setText(shown);
  }, [editing, shown]);
  useEffect(() => {
    if (!canEdit) setEditing(false);
  }, [canEdit]);

  const startEditing = () => {
    if (saving || !canEdit) return;
    finished.current = false;
    setText(shown);
    setEditing(true);
  };

  const save = () => {
    if (finished.current) return;
    finished.current = true;
    setEditing(false);
    const previous = shown;
    const next = tagToSave(text, previous);
    if (next === undefined) return;
    setPending(next);
    setSaving(true);
    setServerMemberTag(serverId, userId, next)
      .then(() => {
        const members = useMembersStore.getState();
        const member = members.getById(userId);
        if (member && members.loadedServerId === serverId) members.addOrUpdate({ ...member, tag: next });
      })
      .catch((error: unknown) => {
        console.error('setServerMemberTag failed', error);
        setPending(null);
        setText(previous);
        onError?.(t('memberTag.saveFailed'));
      })
      .finally(() => setSaving(false));
  };

  const cancel = () => {
    finished.current = true;
    setEditing(false);
    setText(shown);
  };

  if (editing) {
    const width = Math.max(text.length, shown.length, shown ? 0 : t('memberTag.placeholder').length) + 2;
    return (
      <Input
        className={joinClasses('MemberTagEditor-input', className)}
        size="md"
        autoFocus
        maxLength={MEMBER_TAG_MAX_LENGTH}
        value={text}
        placeholder={shown ? undefined : t('memberTag.placeholder')}
        aria-label={t('memberTag.label')}
        style={{ width: `${width}ch` }}
        onChange={(event) => setText(event.target.value)}
        onBlur={save}
        onKeyDown={(event) => {
          if (event.key === 'Enter') {
            event.preventDefault();
            save();
          } else if (event.key === 'Escape') {
            event.preventDefault();
            event.stopPropagation();
            cancel();
          }
        }}
      />
    );
  }
  if (shown) {
    return (
      <TagChip
        className={joinClasses('MemberTagEditor-chip', className)}
        label={shown}
        color={roleColor(role)}
        onClick={canEdit ? startEditing : undefined}
        title={canEdit ? t('memberTag.edit') : undefined}
      />
    );
  }
  if (!canEdit) return null;
  return (
    <button type="button" className={joinClasses('MemberTagEditor-add', className)} onClick={startEditing}>
      {t('memberTag.placeholder')}
    </button>
  );
}
